<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_game_with_same_name_exists.tpl</span>

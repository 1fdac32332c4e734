<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_mb_game_name_already_exists.tpl</span>

<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_player_in_linup_twice.tpl</span>

<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_mb_quickstart_game_exists.tpl</span>

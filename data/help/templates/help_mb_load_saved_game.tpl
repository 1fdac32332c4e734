<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_mb_load_saved_game.tpl</span>

<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_historical_import_player_failed.tpl</span>

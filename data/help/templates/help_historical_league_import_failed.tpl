<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_historical_league_import_failed.tpl</span>

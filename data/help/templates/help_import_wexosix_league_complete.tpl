<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_import_wexosix_league_complete.tpl</span>

<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_ftp_import_all_teams.tpl</span>

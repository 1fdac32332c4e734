<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_ftp_export_team_success.tpl</span>

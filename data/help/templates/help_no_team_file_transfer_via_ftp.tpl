<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_no_team_file_transfer_via_ftp.tpl</span>

<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_ftp_data_missing.tpl</span>

<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_test_ftp_result.tpl</span>

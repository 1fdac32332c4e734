<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_mb_sending_email_failed.tpl</span>

<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_mb_open_log_file.tpl</span>

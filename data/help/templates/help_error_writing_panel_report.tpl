<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_error_writing_panel_report.tpl</span>

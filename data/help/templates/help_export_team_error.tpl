<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_export_team_error.tpl</span>

<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_import_team_success.tpl</span>

<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_import_all_teams_from_disk.tpl</span>

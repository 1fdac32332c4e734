<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_could_not_import_schedule.tpl</span>

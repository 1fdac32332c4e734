<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_schedules_only_preseason.tpl</span>

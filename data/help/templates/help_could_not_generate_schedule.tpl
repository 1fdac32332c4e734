<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_could_not_generate_schedule.tpl</span>

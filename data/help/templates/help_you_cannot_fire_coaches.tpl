<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_you_cannot_fire_coaches.tpl</span>

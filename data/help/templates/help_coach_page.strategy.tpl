<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_coach_page.strategy.tpl</span>

<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_spring_page.standings.tpl</span>

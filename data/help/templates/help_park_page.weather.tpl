<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_park_page.weather.tpl</span>

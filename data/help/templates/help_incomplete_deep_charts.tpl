<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_incomplete_deep_charts.tpl</span>

<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_no_leagues_included.tpl</span>

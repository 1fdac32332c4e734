<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_fictional_finances.tpl</span>

<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_control_all.tpl</span>

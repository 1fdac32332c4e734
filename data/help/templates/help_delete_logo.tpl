<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_delete_logo.tpl</span>

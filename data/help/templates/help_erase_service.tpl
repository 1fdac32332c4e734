<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_erase_service.tpl</span>

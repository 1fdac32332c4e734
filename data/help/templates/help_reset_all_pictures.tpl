<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_reset_all_pictures.tpl</span>

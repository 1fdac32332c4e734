<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_mb_page_base.tpl</span>

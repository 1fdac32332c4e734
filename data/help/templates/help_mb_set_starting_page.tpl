<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_mb_set_starting_page.tpl</span>

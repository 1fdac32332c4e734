<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_mb_remove_division.tpl</span>

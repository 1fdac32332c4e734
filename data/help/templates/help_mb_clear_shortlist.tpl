<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_mb_clear_shortlist.tpl</span>

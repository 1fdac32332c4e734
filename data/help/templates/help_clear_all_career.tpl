<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_clear_all_career.tpl</span>

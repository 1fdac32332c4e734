<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_subleagues_number_of_divisions.tpl</span>

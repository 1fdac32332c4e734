<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_already_scouted.tpl</span>

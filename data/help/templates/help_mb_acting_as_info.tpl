<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_mb_acting_as_info.tpl</span>

<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_mb_debug_info.tpl</span>

<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_mb_skin_files_are_missing.tpl</span>

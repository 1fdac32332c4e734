<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_mb_could_not_save_template.tpl</span>

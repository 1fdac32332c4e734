<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_mb_generate_new_coach_pictures.tpl</span>

<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_mb_update_coach_pictures.tpl</span>

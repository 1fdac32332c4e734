<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_position_missing_in_lineup.tpl</span>

<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_ratings_recalc_one_year_warning.tpl</span>

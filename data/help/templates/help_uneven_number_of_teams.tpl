<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_uneven_number_of_teams.tpl</span>

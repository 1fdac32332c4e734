<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_player_out_of_option_years.tpl</span>

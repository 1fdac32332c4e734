<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_move_player_to_lower_section.tpl</span>

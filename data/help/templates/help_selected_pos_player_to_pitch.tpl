<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_selected_pos_player_to_pitch.tpl</span>

<div class="strength_box"><div class="subtitle"><b>[%POSITION]</b></div>

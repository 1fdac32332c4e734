<h2>Live Game: writing the recap</h2>
<p>Once the game is over, "Write Recap" under the box score opens the recap writer: a headline of up to 50 characters and the recap's text below it. "Finish Recap" closes the writer and writes the box score again with the recap.</p>
<p>With "Send as league news too" ticked, "LEAVE GAME" posts the recap as news of the league when both the headline and the text are written; the names of the players of both clubs and the clubs become links.</p>
<div><a href="help_index.html">Help index</a></div>

<h2>Player Page: profile</h2>
<p>Who the player is: age, birthplace, bats and throws, position, his club and his status.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>

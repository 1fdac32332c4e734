<h2>Start Screen</h2>
<p>The start screen opens a world: "Continue" loads the world you played last, "New Game" sets up a new one and "Load Game" picks one of your saved worlds.</p>
<p>The buttons below lead to the credits, the community page and this help.</p>
<div><a href="help_index.html">Help index</a></div>
